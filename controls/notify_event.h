// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// An event that passes only the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;
