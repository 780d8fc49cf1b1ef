#pragma once
// Where a block may hold a value that is no number. A decimal the page has
// no number for (a load the distribution cannot give, support loads of
// unsymmetric loads not yet typed, the additional loads a carried panel
// that waits hands on) is written as the page shows it, "-" (DateiZahl);
// no page makes an infinite value. The reader takes such a text only in a
// field where the writer writes it, and refuses it elsewhere by its line,
// as any text that is no number; the save refuses an object that would
// write one elsewhere, since it would not open again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// Whether a line is a text the writer writes for a decimal that is no
// number: "-", "∞" or "-∞" (blanks around it aside, as the readers take
// it).
bool IstOhneZahl(std::string_view zeile);

// Whether field `feld` of a block (as BlockFeld names its line:
// "PKH1.sLast", "DZu2.WindSog", "ZusatzWindDruck") may hold `text`, one of
// the texts of IstOhneZahl. `traeger`: the block is that of a panel that
// carries another one on dowels (TraegtPlatte).
bool OhneZahlErlaubt(std::string_view feld, std::string_view text, bool traeger);

// Whether a panel's block names a panel it carries: its "$ZusPlatte"
// block's first value is the index of a panel (0 or more).
bool TraegtPlatte(const std::vector<std::string>& block);

// The first line of `block` (index in it) among `gelesen` (lines its
// reader read as no number, OhneZahlBereich, pointing into `block`) whose
// field may not hold what it holds; -1 when none. The readers read every
// line where it lies: one that completes a line of a block reads the others
// there (Section::mitErsetzt), and a block shorter than its reader reads
// (an anchor block without its empty lines) is read as it stands, the lines
// past its end as empty. A line read as no number is therefore always one
// of `block`'s, and none escapes the table.
int32_t OhneZahlUnzulaessig(const std::vector<std::string>& block,
                            const std::vector<const std::string*>& gelesen);

}  // namespace karvelo
