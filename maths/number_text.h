// Numbers as pupils and teachers write them: "12 , 5 cm²" or "7,25 euros" read as 12.5 and 7.25.
#pragma once

#include <string>

#include "maths/real.h"

// Cuts the text after its last digit (all of it without a digit), removes every blank and turns
// every "," into ".": "12 , 5 cm²" becomes "12.5".
void CleanNumberText(std::string& text);
// The cleaned text as a real; 0 when it does not convert.
Real NumberOfText(std::string text);
