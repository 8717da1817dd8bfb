#pragma once
// The date forms and the range as messages name them, so that every message
// says the same; the range is written from earliestDate and latestDate.
//
//   dateFormsText()          "YYYY-MM-DD, YYYY-Www-D or YYYY-DDD"
//   dateFormsText("today")   "YYYY-MM-DD, YYYY-Www-D, YYYY-DDD or today"   (a caller's own form last)
//   dateRangeText()          "1752-09-14 to 3999-12-31"

#include <string>
#include <string_view>

std::string dateFormsText(std::string_view otherForm = {});
const std::string& dateRangeText();
