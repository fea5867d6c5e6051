// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/teeth_text.h"

#include <QStringList>

namespace table {

std::optional<std::vector<int>> ParseTeeth(const QString& text) {
    std::vector<int> teeth;
    QString digits;
    const auto flush = [&] {
        if (digits.isEmpty()) {
            return true;
        }
        // Nine digits always fit an int, so the range check sees the value typed.
        if (digits.size() > 9) {
            return false;
        }
        teeth.push_back(digits.toInt());
        digits.clear();
        return true;
    };
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        } else if (c.isSpace() || c == u'/' || c == u'-' || c == u',') {
            if (!flush()) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!flush() || teeth.empty()) {
        return std::nullopt;
    }
    return teeth;
}

QString TeethText(std::span<const int> teeth, QChar separator) {
    QStringList parts;
    for (const int count : teeth) {
        parts << QString::number(count);
    }
    return parts.join(separator);
}

} // namespace table
