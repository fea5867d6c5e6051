// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/user_locale.h"

#include <QLocale>

calc::NumberFormat UserNumberFormat() {
    const QLocale locale;
    return {locale.groupSeparator().toStdString(), locale.negativeSign().toStdString()};
}
