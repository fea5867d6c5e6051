// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemModel;
class QMimeData;

namespace table {

// The table as Édition › Copier puts it on the clipboard, headers included:
// tab-separated text and an HTML table, so that it pastes into a spreadsheet
// or a document. Each cell gives the model's CopyRole, its bare figure.
QMimeData* TableMimeData(const QAbstractItemModel& model);

} // namespace table
