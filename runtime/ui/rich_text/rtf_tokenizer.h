#pragma once

#include <QStringView>

#include <optional>

namespace rich_text {

struct rtf_token {
  enum class kind { group_start, group_end, control, text, escaped_character };

  kind type;
  QStringView text;           // a control's name or the text
  std::optional<int> number;  // a control's parameter
  QChar character;            // what an escape stands for
};

// Cuts RTF into tokens, passing over line ends and binary data. Accepts any input.
class rtf_tokenizer {
 public:
  explicit rtf_tokenizer(QStringView rtf) : rest_(rtf) {}

  // Nothing at the end of the input.
  std::optional<rtf_token> next();

 private:
  rtf_token control_word();
  rtf_token control_symbol();
  std::optional<int> parameter();
  QStringView take(qsizetype length);
  QStringView take_while(bool (*wanted)(QChar));

  QStringView rest_;
};

}  // namespace rich_text
