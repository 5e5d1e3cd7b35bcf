#pragma once
// The sample records under the names the tests use.

#include "progress/RecordSamples.h"

namespace ks::test {

using samples::FullRecord;
using samples::LOCAL_TICKS;
using samples::SharedRecord;
using samples::UTC_TICKS;

}  // namespace ks::test
