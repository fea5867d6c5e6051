// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/notify_event.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QAbstractButton;

// A captioned group of radio buttons, one per item, arranged in Columns
// columns and filled column by column. At most one is selected (ItemIndex,
// -1 for none); only the selected button is a Tab stop, and the arrow keys move
// round the group, selecting the button they reach.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

    int Columns() const { return columns_; }
    // Kept within 1..16.
    void SetColumns(int columns);

    const QStringList& Items() const { return items_; }
    // Adds a button for the item; the selection stays and no event runs.
    void AddItem(const QString& item);

    int ItemIndex() const { return itemIndex_; }
    // Selecting a valid row other than the selected one runs OnClick before
    // returning; clearing (-1, or any index without a row) runs nothing.
    void SetItemIndex(int index);

    QAbstractButton* Button(int index) const;

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PresetButton;
    void ButtonClicked(int index);
    void MoveFocus(int from, int delta);
    void ShowSelection();
    void ArrangeButtons();

    QStringList items_;
    QList<QAbstractButton*> buttons_;
    int columns_ = 1;
    int itemIndex_ = -1;
};
