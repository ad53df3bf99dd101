/*
 * Supplies the time in two forms: RealClock follows the host, and VirtualClock moves only when
 * told to. RealClock measures elapsed cycles on the steady clock but takes ticks, time and date
 * from local wall-clock time through hostLocal. VirtualClock keeps a day number and the cycles
 * since midnight, carrying from one to the other as it advances. The two date functions convert
 * between calendar dates and days counted from 1 January 1970.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

long daysFromDate(Date d) {
    // Howard Hinnant's days_from_civil.
    int y = d.year - (d.month <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March, making January 10 and February 11 of the previous year, so a leap
    // day falls at the year's end and shifts no other month.
    unsigned mp = static_cast<unsigned>(d.month + (d.month > 2 ? -3 : 9));
    unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(d.day) - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

Date dateFromDays(long z) {
    z += 719468;
    // Division truncates towards zero, so negative days are moved down first to land in the right
    // 400-year era.
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = static_cast<long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Date{static_cast<int>(y + (month <= 2 ? 1 : 0)), month, day};
}

namespace {

double hostSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Local wall-clock time as a date and seconds since local midnight. The zone's rules are
// looked up at most once a minute: the clock is read many times a tick.
void hostLocal(Date& date, double& secondsOfDay) {
    using namespace std::chrono;
    // A time this far back makes the first call on each thread look the zone up.
    thread_local double cachedAt = -1e18;
    thread_local double cachedSeconds = 0;
    thread_local Date cachedDate;
    auto now = system_clock::now();
    double t = duration<double>(now.time_since_epoch()).count();
    double s = cachedSeconds + (t - cachedAt);
    // Also looks up afresh when the host clock was set back or the cached day has run past its 24
    // hours, so the date changes at midnight.
    if (t < cachedAt || t - cachedAt > 60 || s >= 86400) {
        std::time_t whole = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&whole, &local);
        double frac = duration<double>(now - system_clock::from_time_t(whole)).count();
        // The conversion to time_t may round up, which would make the fraction negative.
        if (frac < 0) frac = 0;
        cachedAt = t;
        cachedDate = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        cachedSeconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
        s = cachedSeconds;
    }
    date = cachedDate;
    secondsOfDay = s;
}

TimeOfDay timeFromSeconds(double s) {
    auto centi = static_cast<long>(s * 100.0);
    TimeOfDay t;
    t.hundredths = static_cast<int>(centi % 100);
    long whole = centi / 100;
    t.seconds = static_cast<int>(whole % 60);
    t.minutes = static_cast<int>((whole / 60) % 60);
    t.hours = static_cast<int>(whole / 3600);
    if (t.hours > 23) t = TimeOfDay{23, 59, 59, 99};
    return t;
}

}  // namespace

RealClock::RealClock() : startSeconds_(hostSeconds()) {}

// The steady clock keeps this from jumping when the host's time is changed.
std::uint64_t RealClock::elapsedCycles() const {
    return static_cast<std::uint64_t>((hostSeconds() - startSeconds_) * PitHz);
}

std::uint32_t RealClock::biosTicks() const {
    Date d;
    double s;
    hostLocal(d, s);
    auto ticks = static_cast<std::uint64_t>(s * PitHz / CyclesPerTick);
    // The last twentieth of a second of the day is past the BIOS's reset point.
    return static_cast<std::uint32_t>(ticks >= TicksPerDay ? TicksPerDay - 1 : ticks);
}

double RealClock::secondsToNextTick() const {
    Date d;
    double s;
    hostLocal(d, s);
    double tickSeconds = static_cast<double>(CyclesPerTick) / PitHz;
    // Adding 1 after the floor picks the following tick even when s lies exactly on one, so the
    // wait is not zero.
    double next = (std::floor(s / tickSeconds) + 1) * tickSeconds;
    return next - s;
}

TimeOfDay RealClock::timeOfDay() const {
    Date d;
    double s;
    hostLocal(d, s);
    return timeFromSeconds(s);
}

Date RealClock::date() const {
    Date d;
    double s;
    hostLocal(d, s);
    return d;
}

VirtualClock::VirtualClock() {
    set(Date{1993, 3, 15}, TimeOfDay{12, 0, 0, 0});
}

// Changes only the date and time of day; elapsed_ runs on.
void VirtualClock::set(Date date, TimeOfDay time) {
    dayNumber_ = daysFromDate(date);
    double s = time.hours * 3600.0 + time.minutes * 60.0 + time.seconds + time.hundredths / 100.0;
    cyclesOfDay_ = static_cast<std::uint64_t>(s * PitHz);
    // On a tick boundary (the next one), so that elapsed time counts whole ticks as the BIOS
    // does and the time set is already showing.
    cyclesOfDay_ = (cyclesOfDay_ + CyclesPerTick - 1) / CyclesPerTick * CyclesPerTick;
    // Rounding up can reach midnight, as with 23:59:59.99; stepping back keeps the time within the
    // day that was set.
    if (cyclesOfDay_ >= CyclesPerDay) cyclesOfDay_ = CyclesPerDay - CyclesPerTick;
}

void VirtualClock::advanceCycles(std::uint64_t cycles) {
    elapsed_ += cycles;
    cyclesOfDay_ += cycles;
    // A loop, because one advance may span several days.
    while (cyclesOfDay_ >= CyclesPerDay) {
        cyclesOfDay_ -= CyclesPerDay;
        ++dayNumber_;
    }
}

void VirtualClock::advanceToNextTick() {
    // On a tick boundary the remainder is 0, so this moves a whole tick on.
    advanceCycles(CyclesPerTick - cyclesOfDay_ % CyclesPerTick);
}

TimeOfDay VirtualClock::timeOfDay() const {
    return timeFromSeconds(static_cast<double>(cyclesOfDay_) / PitHz);
}

Date VirtualClock::date() const {
    return dateFromDays(dayNumber_);
}

}  // namespace platform
