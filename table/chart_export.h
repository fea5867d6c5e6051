// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace table {

class GearChart;

enum class ChartFormat { Svg, Png };

// The format a file's name asks for by its suffix (« .svg », « .png », in any
// case), if it is one of them.
std::optional<ChartFormat> ChartFormatOf(const QString& fileName);

// The chart as the window shows it, without the selection, as the bytes of a
// file to write whole: an SVG document at the widget's size, each mark a
// shape and each label text, or a PNG image of the widget's size at the
// screen's density. Nothing when Qt could not make it.
std::optional<QByteArray> ChartPicture(GearChart& chart, ChartFormat format);

} // namespace table
