#pragma once

// The shared utility routines, by theme.
#include "common/DateRoutines.h"
#include "common/DocumentValidation.h"
#include "common/FileRoutines.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "common/TextRoutines.h"
