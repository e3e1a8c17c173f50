#pragma once
// The small HTML subset the game's texts use:
//   <font color='#RRGGBB' size='N'>  (quotes single, double or none; size may be +N/-N)
//   <b>, <br> and <br/>, nested freely;
//   &lt; &gt; &amp; &quot; &apos; &nbsp; and numeric &#N; &#xH;
// Unknown tags are dropped with their text kept; anything that is not a well-formed tag
// or entity is shown as it stands. Line breaks come out as '\n' inside the runs.

#include "platform/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace qv {

// Styled runs of an HTML text, starting from the base style. Adjacent runs of one style
// are merged; runs are never empty except that an empty text gives no runs.
std::vector<StyledRun> parseHtmlText(std::string_view html, const TextStyle& base);

// A plain text as runs: the text unchanged apart from "\r\n" and "\r" becoming '\n'.
std::vector<StyledRun> plainTextRuns(std::string_view text, const TextStyle& base);

}  // namespace qv
