#pragma once
// A block of project-file lines as the object readers see it. Reading never
// throws and never reads out of range: a line past the end is "", and a line
// that does not parse leaves the target field unchanged.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace karvelo {

// While one is open on the calling thread, readInt and readBool note each
// line they were asked for that holds a number with a fraction ("500,5"
// where a whole number is read, "0,4" where a flag 0 or 1 is): the reader of a project file refuses
// such a block, naming the line, where readInt alone would leave the field as it was. Scopes nest;
// the inner one collects.
class GanzzahlBereich {
 public:
  explicit GanzzahlBereich(std::vector<const std::string*>& ziel);
  ~GanzzahlBereich();
  GanzzahlBereich(const GanzzahlBereich&) = delete;
  GanzzahlBereich& operator=(const GanzzahlBereich&) = delete;

 private:
  std::vector<const std::string*>* vorher_;
};

// While one is open on the calling thread, readFloat and readDouble note
// each line they read as a value that is no number ("-", "∞", "-∞"): the
// reader of a project file takes such a text only in a field where the
// writer writes one, and refuses it elsewhere, naming the line. Scopes
// nest; the inner one collects.
class OhneZahlBereich {
 public:
  explicit OhneZahlBereich(std::vector<const std::string*>& ziel);
  ~OhneZahlBereich();
  OhneZahlBereich(const OhneZahlBereich&) = delete;
  OhneZahlBereich& operator=(const OhneZahlBereich&) = delete;

 private:
  std::vector<const std::string*>* vorher_;
};

class Section {
 public:
  Section() = default;
  explicit Section(std::vector<std::string> lines)
      : lines_(std::make_shared<const std::vector<std::string>>(std::move(lines))),
        size_(static_cast<int32_t>(lines_->size())) {}
  // A block whose writer writes its decimals with `decimals` places:
  // readFloat and readDouble round what they read to that many places (an
  // exact half to the even neighbour), so that a value read holds what
  // saving it writes, and a value with more places does not land on the
  // other side of a limit after the next save. Lines taken out with sub and
  // from keep the rule.
  Section(std::vector<std::string> lines, int32_t decimals)
      : lines_(std::make_shared<const std::vector<std::string>>(std::move(lines))),
        size_(static_cast<int32_t>(lines_->size())),
        decimals_(decimals) {}

  // The lines as they stand, not copied: the section and the parts taken out
  // of it must not outlive `lines` (a reader's section of a block it is
  // given).
  static Section Ansicht(const std::vector<std::string>& lines, int32_t decimals = -1) {
    // An owner-less pointer to lines the caller keeps.
    return Section(std::shared_ptr<const std::vector<std::string>>(
                       std::shared_ptr<const std::vector<std::string>>(), &lines),
                   0, static_cast<int32_t>(lines.size()), decimals);
  }

  static Section Ansicht(std::vector<std::string>&& lines, int32_t decimals = -1) = delete;

  // Line i, or "" when i is negative or past the end.
  const std::string& line(int32_t i) const;
  int32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // A copy of the section's lines.
  std::vector<std::string> lines() const;

  // The same lines without the rounding of decimals (a part whose block
  // keeps its own places).
  Section withoutRounding() const {
    Section s = *this;
    s.decimals_ = -1;
    return s;
  }

  // Each returns true and sets the target when line i parses. Decimals are
  // read with "," or "." as separator (and rounded, see the constructor); a
  // whole number or a flag may be written with places that are all zeros
  // ("12,0": ParseWholeNumber). A decimal written as no number ("-") reads
  // as NaN, "∞" and "-∞" as the infinities (DateiZahl writes them so); the
  // object's range check decides whether its field may hold one.
  bool readFloat(int32_t i, float& target) const;
  bool readDouble(int32_t i, double& target) const;
  bool readInt(int32_t i, int32_t& target) const;
  bool readBool(int32_t i, bool& target) const;
  // Text lines are taken as they stand (always true when i is in range; a line
  // past the end sets "" and returns false).
  bool readText(int32_t i, std::string& target) const;

  // Lines [from, from + count), clamped to the section. The part shares the
  // lines with this section (the object readers take many small parts of
  // one block; none of them copies a line).
  Section sub(int32_t from, int32_t count) const;
  // Lines from `from` to the end.
  Section from(int32_t from) const;

  // Index of the first line at or after `start` equal to `text`, -1 if none.
  int32_t find(const std::string& text, int32_t start = 0) const;

  // The same lines with the lines `ersetzt` (index in this section, text)
  // in place of those it holds there: a reader that completes a value its
  // block leaves not given reads the other lines where they lie, so that a
  // line read as no number is noted as that line (OhneZahlBereich).
  Section mitErsetzt(const std::vector<std::pair<int32_t, std::string>>& ersetzt) const;

 private:
  // Only sub() and the public constructors make one, from their own
  // members: the range and the decimals cannot be passed the wrong way round.
  // NOLINTBEGIN(bugprone-easily-swappable-parameters)
  Section(std::shared_ptr<const std::vector<std::string>> lines, int32_t begin, int32_t size,
          int32_t decimals)
      : lines_(std::move(lines)), begin_(begin), size_(size), decimals_(decimals) {}
  // NOLINTEND(bugprone-easily-swappable-parameters)

  // Lines [begin_, begin_ + size_) of *lines_ (null when empty).
  std::shared_ptr<const std::vector<std::string>> lines_;
  int32_t begin_ = 0;
  int32_t size_ = 0;
  int32_t decimals_ = -1;  // < 0: decimals are taken as they are
  // Lines put in place of lines of *lines_ (index in *lines_), or null.
  std::shared_ptr<const std::vector<std::pair<int32_t, std::string>>> ersetzt_;
};

}  // namespace karvelo
