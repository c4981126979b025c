/*
 * Gives a factor for a kind of wood and a value, by one of two ways that the code selects. Codes 3
 * and 32 use threshold rules with a formula behind them, while other codes use fixed factors per
 * kind. The second function scales a looked-up table value by 2.67 and is independent of the
 * first.
 */
#include "framework/materials/timber_factor.h"

#include <cmath>

#include "framework/materials/tabulated_values.h"

namespace {

struct SThresholdRule {
    const char* kind;
    double threshold;
    double factor;
};

// Applied in order; a later matching rule overrides an earlier one.
constexpr SThresholdRule kThresholdRules[] = {
    {"NH", 290, 0.8}, {"BS", 290, 0.7}, {"BS", 450, 0.55}, {"LH", 290, 0.7}, {"LH", 450, 0.55},
};

}  // namespace

double TimberReductionFactor(const std::string& kind, double value, int code, double d) {
    if (code == 3 || code == 32) {
        double result = 0.0;
        for (const SThresholdRule& r : kThresholdRules) {
            // BS with 460 matches the 290 rule (0.7) and then the 450 rule, so 0.55 remains.
            if (kind == r.kind && value >= r.threshold) result = r.factor;
        }
        if (kind == "FSH" && value >= 450) return 0.7;
        // Reached when no rule matched and result is still 0. NH with value 200 and d 2 gives 0.65
        // * 1.5 * 1 = 0.975.
        if (result < 0.01) result = 0.65 * std::sqrt(450.0 / value) * std::sqrt(20.0 / (10.0 * d));
        return result;
    }
    if (kind == "NH") return 0.8;
    if (kind == "BS") return 0.7;
    if (kind == "LH") return value > 450 ? 0.7 : 0.5;
    return 0.0;
}

double TableValueTimes267(int code, int option, double size, int type, int kind, BOOL bTable, int range,
                          BOOL bAlt) {
    return 2.67 * LookupSizeKindValue(code, option, size, type, kind, bTable, range, bAlt);
}
