#pragma once
// The two languages the program speaks: Chinese, the source of every text, and English.

namespace keycard {

enum class Language { Chinese, English };

}  // namespace keycard
