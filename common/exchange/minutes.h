#pragma once

// The longest situation the suite simulates, in minutes: the engine's minute
// table, the grapher's arrays and the main program's duration check all hold
// this many minutes (rows 1 ... kMaxMinutes, row 0 the start).
inline constexpr int kMaxMinutes = 1000;
