// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace table {

struct CardContent;

// The cards as a PDF, one card a page at its real size, made in memory so
// that the caller writes it whole or not at all. Nothing when Qt's PDF
// writer refused. Needs a QGuiApplication, for the fonts.
std::optional<QByteArray> CardPdf(const CardContent& content);

} // namespace table
