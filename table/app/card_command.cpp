// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/app/card_command.h"

#include "fileio/read_whole_file.h"
#include "fileio/replace_file.h"
#include "fileio/same_file.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "table/card/card_content.h"
#include "table/card/card_pdf.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <string_view>

namespace table {
namespace {

// Turns a setup file into a PDF card in steps that each need the one before: read, parse, compute
// the gears, draw, write. The first step that fails prints its line and returns 1. The output path
// is written only in the last step, so an earlier failure leaves that file untouched.
constexpr int kFailure = 1;

// Returns the exit status, so the caller can report and leave in one statement.
int Fail(std::ostream& err, const QString& message) {
    err << message.toStdString() << '\n';
    err.flush();
    return kFailure;
}

} // namespace

int RunCardCommand(const std::string& pdfPath, const std::string& setupPath, std::ostream& err) {
    // However it is spelt or linked, the setup is never replaced by its card.
    if (fileio::IsSameFile(pdfPath, setupPath)) {
        return Fail(err,
                    FileFaultText::Because(FileAction::Export, pdfPath, CardText::OverItsSetup()));
    }
    const auto bytes = fileio::ReadWholeFile(setupPath, gearing::kMaxSetupFileBytes);
    if (!bytes) {
        return Fail(err, FileFaultText::Of(FileAction::Read, setupPath, bytes.error()));
    }
    const auto setup = gearing::ReadSetup(*bytes);
    if (!setup) {
        return Fail(err, FileFaultText::InFile(setupPath, FaultText::SetupFile(setup.error())));
    }
    const auto gears = gearing::ComputeGearTable(*setup);
    if (!gears) {
        return Fail(err, FileFaultText::InFile(setupPath, FaultText::Setup(gears.error())));
    }
    // A setup without a name is called by its file's.
    const QString untitled =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(setupPath))).completeBaseName();
    // completeBaseName() drops only the last suffix: a file called tour.v2.json would give the
    // title tour.v2.
    const auto pdf = CardPdf(CardText::Of(*setup, *gears, untitled));
    if (!pdf) {
        return Fail(err, CardText::NotMade(FileFaultText::Shown(setupPath)));
    }
    // The view borrows the bytes of pdf, which must live until the call returns. The length is
    // passed along because a PDF can contain zero bytes.
    const auto written = fileio::ReplaceFile(
        pdfPath, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
    if (!written) {
        return Fail(err, FileFaultText::Of(FileAction::Export, pdfPath, written.error()));
    }
    return 0;
}

} // namespace table
