// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/tyre_marking.h"
#include "gearing/setup.h"
#include "gearing/setup_file.h"

#include <QCoreApplication>
#include <QString>

namespace table {

// Every reason the core gives, worded for the table program's user in one
// safe line: French source texts through tr(), text from outside (a marking,
// a key, a number as a file writes it) made printable and short.
class FaultText {
    Q_DECLARE_TR_FUNCTIONS(table::FaultText)

public:
    static QString Tyre(const calc::TyreFault& fault);
    static QString Setup(const gearing::SetupFault& fault);
    // The content of a setup file; the caller names the file.
    static QString SetupFile(const gearing::SetupFileFault& fault);

    // A value outside its field's range, the value written as given:
    // «Plateaux : 80 dents est hors de la plage de 5 à 70 dents.»
    static QString OutOfRange(gearing::Field field, const QString& value);
    // The name of the field, as its reasons begin with it: «Pneu».
    static QString FieldName(gearing::Field field);
    // A crank length in tenths of a millimetre: «172,5 mm».
    static QString CrankLength(int tenthsMm);
    // A number in tenths, without unit: «43,5».
    static QString Tenths(int tenths);
    // Why a setup's hub is none: the ratio, its text and the reason.
    static QString Hub(const gearing::SetupFault& fault);
};

// Text from outside as a message shows it: valid UTF-8, control characters
// escaped, at most `maxCharacters` characters and «…».
QString Printable(std::string_view text, std::size_t maxCharacters = 40);

// A name from a file, a command line or a typed field as a label, a caption,
// a title or the card shows it: whole, with the characters a message escapes
// escaped too, so that it stays one line and reads in its order, U+202E and
// the other bidirectional controls as «\u202e».
QString ShownName(std::string_view name);
QString ShownName(const QString& name);

} // namespace table
