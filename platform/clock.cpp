/*
 * Reads the system clock as a local date, months from 1.
 */
#include "clock.h"

#include <ctime>

Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}
