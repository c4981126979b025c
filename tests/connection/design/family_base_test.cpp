#include "connection/design/family_base.h"

#include <gtest/gtest.h>
