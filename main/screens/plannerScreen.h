#pragma once

struct App;

// F11 on the data-entry screen, after the limit check of every sequence: the
// work-rest planner. Asks for the work and the rest sequence (1 to the last
// one with a duration), the shift and the cycle length and the workers to
// protect; refuses a plan of more than 20 sequences with the cycle length
// that fits; else searches the plan with the engine (Esc cancels), shows the
// answer with its margins and, when some work is safe, offers to take the
// plan as the situation. Returns to the caller, who repaints. A failed run
// throws with its message and leaves the situation as it was.
void workRestPlanner(App& app);
