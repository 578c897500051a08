// Interruptions of a game: a delay for something on the field, in the stands
// or with the equipment; a rain (or snow) delay; the rain-out that ends it.
#pragma once

namespace halvar::engine {

void DescribeFieldDelay();  // "MISCDELAY"
void DescribeRainDelay();   // "RAINDELAY"
// "RAINEDOUT": the game is called and ends with its score, both pitchers of
// record named.
void DescribeRainOut();

// The phrase of a pitcher's condition by pitches thrown less his estimated
// pitch count (" Is Tired" and the like).
const char* PitcherConditionPhrase(int overCount);

}  // namespace halvar::engine
