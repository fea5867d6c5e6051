#pragma once

#include <QObject>
#include <functional>

// An event that passes only the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;
