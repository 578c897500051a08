// Interruptions of a game: a delay for something on the field, in the stands
// or with the equipment; a rain (or snow) delay; the rain-out that ends it.
#pragma once

namespace halvar::engine {

void DescribeFieldDelay();  // "MISCDELAY"
void DescribeRainDelay();   // "RAINDELAY"
// "RAINEDOUT": the game is called. An official game ends with its score
// (SharedGame().RainOut Official, with both pitchers of record named); one
// called before it counted is suspended and posts no result.
void DescribeRainOut();

// The phrase of a pitcher's condition by pitches thrown less his estimated
// pitch count (" Is Tired" and the like).
const char* PitcherConditionPhrase(int overCount);

}  // namespace halvar::engine
