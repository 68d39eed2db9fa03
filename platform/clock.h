#pragma once

// The current local date.
struct Date {
    int month;  // 1..12
    int day;    // 1..31
    int year;   // four digits
};
Date today();
