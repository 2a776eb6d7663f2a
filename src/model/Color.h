#pragma once

#include "platform/Color.h"  // Rgb
