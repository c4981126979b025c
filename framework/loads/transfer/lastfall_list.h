// The load cases of a load: the list as typed or stored ("1, 3,5") and the numbers taken
// from it.
#pragma once

#include <string>
#include <vector>

class CLastfallList {
public:
    // Rebuilds the numbers from the text: the parts between commas, each read as an
    // integer from its start (a part that is no number gives 0, "2-4" gives 2).
    void Parse();
    // Rebuilds the text from the numbers: "1,3,5".
    void Format();

    std::string strText;
    std::vector<int> numbers;
};
