// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card/card_pdf.h"

#include "table/card/card_content.h"
#include "table/card/card_painter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace table {

std::optional<QByteArray> CardPdf(const CardContent& content) {
    QByteArray bytes;
    // The buffer writes straight into the array, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    {
        // The inner block destroys the writer while its buffer is still open; the bytes are looked
        // at only after that.
        QPdfWriter writer(&buffer);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("developpements-table"));
        if (!PaintCards(writer, content, CardPaper::CardSized)) {
            // Whatever was partly written is dropped with the local array.
            return std::nullopt;
        }
    }
    buffer.close();
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace table
