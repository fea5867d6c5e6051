#pragma once

#include "calc/exceptions.h"

// The silent error: it ends the processing of an event like any other error,
// but the error display drops it without a message.
class EAbort : public calc::Exception {
public:
    EAbort() : calc::Exception("Opération abandonnée") {}
};
