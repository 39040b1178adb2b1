#include <QHash>
#include <QSet>

#include <algorithm>

#include "runtime/ui/rich_text/rtf.h"
#include "runtime/ui/rich_text/rtf_tokenizer.h"

namespace rich_text {
namespace {

constexpr size_t max_depth = 200;  // deeper groups are skipped
constexpr int max_font_name = 64;
constexpr int max_length = 22 * twips_per_inch;
constexpr int min_half_points = 2;
constexpr int max_half_points = 800;
constexpr int plain_half_points = 24;

// Groups that hold no body text, besides all those marked with "\*".
const QSet<QStringView> skipped_groups{
    u"*",       u"stylesheet", u"info",    u"pict",     u"object", u"nonshppict", u"fldinst", u"footnote",
    u"header",  u"headerl",    u"headerr", u"headerf",  u"footer", u"footerl",    u"footerr", u"footerf",
    u"filetbl", u"listtable",  u"revtbl",  u"template", u"xe",     u"tc"};

const QHash<QStringView, QStringView> named_characters{
    {u"tab", u"\t"},         {u"cell", u"\t"},       {u"line", u"\u2028"}, {u"~", u"\u00a0"},
    {u"_", u"\u2011"},       {u"emdash", u"—"},      {u"endash", u"–"},    {u"bullet", u"•"},
    {u"lquote", u"‘"},       {u"rquote", u"’"},      {u"ldblquote", u"“"}, {u"rdblquote", u"”"},
    {u"emspace", u"\u2003"}, {u"enspace", u"\u2002"}};

const QSet<QStringView> paragraph_ends{u"par", u"row", u"sect", u"page"};
const QSet<QStringView> underlines{u"ul", u"uld", u"uldash", u"uldb", u"ulth", u"ulw", u"ulwave"};

const QHash<QStringView, alignment> alignments{{u"ql", alignment::left},
                                               {u"qc", alignment::center},
                                               {u"qr", alignment::right},
                                               {u"qj", alignment::justified}};
const QHash<QStringView, tab_kind> tab_kinds{
    {u"tqc", tab_kind::center}, {u"tqr", tab_kind::right}, {u"tqdec", tab_kind::decimal}};
const QHash<QStringView, int> color_shifts{{u"red", 16}, {u"green", 8}, {u"blue", 0}};

enum class destination { body, font_table, color_table };

struct character_state {
  character_style style{.half_points = plain_half_points};
  std::optional<int> font;
  int color = 0;
  bool hidden = false;
};

// What a group inherits, and what its end restores.
struct group {
  destination target = destination::body;
  character_state characters;
  paragraph_style layout;
  int fallback_length = 1;  // characters that follow "\u" for readers without Unicode
};

class rtf_reader {
 public:
  explicit rtf_reader(QStringView rtf) : tokens_(rtf) {}

  document read() && {
    while (const auto token = tokens_.next()) {
      if (token->type == rtf_token::kind::group_end && groups_.size() == 1) break;
      handle(*token);
    }
    if (!open_paragraph_.runs.empty()) paragraphs_.push_back(std::move(open_paragraph_));
    return std::move(paragraphs_);
  }

 private:
  group& current() { return groups_.back(); }

  void handle(const rtf_token& token) {
    switch (token.type) {
      case rtf_token::kind::group_start: return start_group();
      case rtf_token::kind::group_end: return end_group();
      case rtf_token::kind::text: return literal_text(token.text.sliced(pass_fallback(token.text.size())));
      case rtf_token::kind::escaped_character:
        if (!pass_fallback(1)) add_text({&token.character, 1});
        return;
      case rtf_token::kind::control:
        if (!pass_fallback(1)) control(token.text, token.number);
        return;
    }
  }

  void start_group() {
    fallback_left_ = 0;
    groups_.push_back(groups_.empty() ? group() : current());
    if (groups_.size() > max_depth) skip_group();
  }

  void end_group() {
    fallback_left_ = 0;
    if (groups_.size() > 1) groups_.pop_back();
  }

  void skip_group() {
    if (groups_.size() == 1) return;
    for (qsizetype depth = 1; depth > 0;) {
      const auto token = tokens_.next();
      if (!token) break;
      depth += (token->type == rtf_token::kind::group_start) - (token->type == rtf_token::kind::group_end);
    }
    end_group();
  }

  // How many of the next `length` characters only stand in for the Unicode character before them.
  qsizetype pass_fallback(qsizetype length) {
    const qsizetype passed = std::min(length, fallback_left_);
    fallback_left_ -= passed;
    return passed;
  }

  void control(QStringView word, std::optional<int> number) {
    if (skipped_groups.contains(word)) return skip_group();
    if (paragraph_ends.contains(word)) return end_paragraph();
    if (named_characters.contains(word)) return add_text(named_characters[word]);
    if (word == u"u") {
      const QChar character(static_cast<char16_t>(number.value_or(0)));
      add_text({&character, 1});
      fallback_left_ = current().fallback_length;
      return;
    }
    document_control(word, number.value_or(0));
    character_control(word, number);
    paragraph_control(word, std::clamp(number.value_or(0), -max_length, max_length));
  }

  void document_control(QStringView word, int number) {
    if (word == u"fonttbl") current().target = destination::font_table;
    if (word == u"colortbl") current().target = destination::color_table;
    if (word == u"deff") default_font_ = number;
    if (word == u"uc") current().fallback_length = std::max(0, number);
    if (color_shifts.contains(word)) {
      open_color_ = open_color_.value_or(qRgb(0, 0, 0)) | std::clamp(number, 0, 255) << color_shifts[word];
    }
  }

  void character_control(QStringView word, std::optional<int> number) {
    character_state& state = current().characters;
    const bool on = number != 0;
    if (word == u"plain") state = {};
    if (word == u"f") state.font = number;
    if (word == u"cf") state.color = number.value_or(0);
    if (word == u"v") state.hidden = on;
    if (word == u"b") state.style.bold = on;
    if (word == u"i") state.style.italic = on;
    if (underlines.contains(word)) state.style.underline = on;
    if (word == u"ulnone") state.style.underline = false;
    if (word == u"fs") {
      state.style.half_points =
          std::clamp(number.value_or(plain_half_points), min_half_points, max_half_points);
    }
  }

  void paragraph_control(QStringView word, int length) {
    paragraph_style& layout = current().layout;
    if (word == u"pard") layout = {};
    if (word == u"li") layout.left_indent = std::max(0, length);
    if (word == u"ri") layout.right_indent = std::max(0, length);
    if (word == u"fi") layout.first_line_indent = length;
    if (word == u"tx") layout.set_tab({std::max(0, length), std::exchange(next_tab_, tab_kind::left)});
    layout.align = alignments.value(word, layout.align);
    next_tab_ = tab_kinds.value(word, next_tab_);
  }

  // In the two tables a semicolon ends an entry, unless it is escaped.
  void literal_text(QStringView text) {
    if (current().target == destination::body) return add_text(text);
    for (const QChar character : text) {
      if (character != u';') {
        add_text({&character, 1});
      } else if (current().target == destination::color_table) {
        colors_ += std::exchange(open_color_, std::nullopt);
      } else if (const QString name = std::exchange(open_font_name_, {}).trimmed(); !name.isEmpty()) {
        fonts_[current().characters.font.value_or(default_font_)] = name;
      }
    }
  }

  void add_text(QStringView text) {
    if (current().target == destination::font_table) {
      open_font_name_ += text.left(max_font_name - open_font_name_.size());
    }
    const character_state& state = current().characters;
    if (current().target != destination::body || state.hidden) return;
    character_style style = state.style;
    style.font = fonts_.value(state.font.value_or(default_font_), style.font);
    style.color = colors_.value(state.color);
    open_paragraph_.append(text, style);
    open_paragraph_.style = current().layout;
  }

  void end_paragraph() {
    if (current().target != destination::body) return;
    open_paragraph_.style = current().layout;
    paragraphs_.push_back(std::exchange(open_paragraph_, {}));
  }

  rtf_tokenizer tokens_;
  std::vector<group> groups_;
  qsizetype fallback_left_ = 0;
  tab_kind next_tab_ = tab_kind::left;

  QHash<int, QString> fonts_;
  QString open_font_name_;
  int default_font_ = 0;
  QList<std::optional<QRgb>> colors_;
  std::optional<QRgb> open_color_;

  document paragraphs_;
  paragraph open_paragraph_;
};

}  // namespace

std::optional<document> read_rtf(QStringView rtf) {
  rtf = rtf.trimmed();
  if (!rtf.startsWith(u"{\\rtf")) return std::nullopt;
  return rtf_reader(rtf).read();
}

}  // namespace rich_text
