// The random draws of the game modules' rules, behind an interface so that a test can script
// them and the module can draw from the machine's generator.
#pragma once

namespace ega::stud {

class Chance {
  public:
    virtual ~Chance() = default;
    // Reseeds the generator from the clock, as the rules do just before most draws.
    virtual void reseed() = 0;
    // A whole number 0 .. n - 1.
    virtual int random(int n) = 0;
};

}  // namespace ega::stud
