#pragma once

#include "calc/integer_text.h"

// The number conventions of the user's locale at this moment (QLocale()).
calc::NumberFormat UserNumberFormat();
