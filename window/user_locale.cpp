#include "window/user_locale.h"

#include <QLocale>

calc::NumberFormat UserNumberFormat() {
    const QLocale locale;
    return {locale.groupSeparator().toStdString(), locale.negativeSign().toStdString()};
}
