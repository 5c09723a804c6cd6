// The roles of USFM markers: the names the conversion rules give a role of their own, looked up
// first by the name and then by its base name without a trailing number; every other marker of the
// stylesheet takes the role of its kind. The "z" family is a project's own and so unknown.
#include "convert/usfm_roles.h"

#include <array>
#include <optional>

#include "convert/usfm_markers.h"

namespace kelvoran {
namespace {

struct NamedRole {
  std::string_view name;
  UsfmRole role;
};

using R = UsfmRole;
// A row here wins over the kind the stylesheet gives the same name, so a marker that needs special
// treatment gets it by a row. Rows carry names without numbers: one row "s" also serves "s1" and
// "s5" through the base name. Names are unique, so the order of rows decides nothing; of two rows
// with one name only the first would count.
constexpr std::array kNamedRoles{
    NamedRole{"id", R::Book},
    NamedRole{"c", R::Chapter},
    NamedRole{"v", R::Verse},
    // Headings and titles, left out with their text.
    NamedRole{"s", R::Heading},
    NamedRole{"ms", R::Heading},
    NamedRole{"mr", R::Heading},
    NamedRole{"sr", R::Heading},
    NamedRole{"r", R::Heading},
    NamedRole{"sp", R::Heading},
    NamedRole{"cl", R::Heading},
    NamedRole{"cd", R::Heading},
    NamedRole{"cp", R::Heading},
    NamedRole{"mt", R::Heading},
    NamedRole{"mte", R::Heading},
    NamedRole{"h", R::Heading},
    NamedRole{"toc", R::Heading},
    NamedRole{"toca", R::Heading},
    NamedRole{"ide", R::Heading},
    NamedRole{"usfm", R::Heading},
    NamedRole{"sts", R::Heading},
    NamedRole{"rem", R::Heading},
    NamedRole{"restore", R::Heading},
    NamedRole{"lit", R::Heading},
    NamedRole{"qa", R::Heading},
    NamedRole{"periph", R::Heading},
    NamedRole{"esb", R::Heading},
    NamedRole{"esbe", R::Heading},
    // The introduction.
    NamedRole{"imt", R::Heading},
    NamedRole{"is", R::Heading},
    NamedRole{"ip", R::Heading},
    NamedRole{"ipi", R::Heading},
    NamedRole{"im", R::Heading},
    NamedRole{"imi", R::Heading},
    NamedRole{"ipq", R::Heading},
    NamedRole{"imq", R::Heading},
    NamedRole{"ipr", R::Heading},
    NamedRole{"iq", R::Heading},
    NamedRole{"ib", R::Heading},
    NamedRole{"ili", R::Heading},
    NamedRole{"iot", R::Heading},
    NamedRole{"io", R::Heading},
    NamedRole{"iex", R::Heading},
    NamedRole{"imte", R::Heading},
    NamedRole{"ie", R::Heading},
    NamedRole{"d", R::Title},
    NamedRole{"f", R::Footnote},
    NamedRole{"fe", R::Footnote},
    NamedRole{"ef", R::Footnote},
    NamedRole{"x", R::CrossReference},
    NamedRole{"ex", R::CrossReference},
    NamedRole{"ca", R::LeftOut},
    NamedRole{"va", R::LeftOut},
    NamedRole{"vp", R::LeftOut},
    NamedRole{"rq", R::LeftOut},
    NamedRole{"fig", R::LeftOut},
    NamedRole{"cat", R::LeftOut},
    NamedRole{"add", R::Added},
    NamedRole{"ior", R::Character},
    NamedRole{"iqt", R::Character},
    // Blanks, whatever kind the stylesheet gives them.
    NamedRole{"qd", R::Paragraph},
    NamedRole{"sd", R::Paragraph},
    NamedRole{"pb", R::Paragraph},
    NamedRole{"tr", R::Paragraph},
    NamedRole{"th", R::Paragraph},
    NamedRole{"thr", R::Paragraph},
    NamedRole{"tc", R::Paragraph},
    NamedRole{"tcr", R::Paragraph},
};

// Compares whole names, case included, so "S" does not find the row "s". None tells the caller to
// try its next lookup.
std::optional<UsfmRole> namedRole(std::string_view name) {
  for (const NamedRole& row : kNamedRoles)
    if (row.name == name) return row.role;
  return std::nullopt;
}

UsfmRole roleOfKind(UsfmKind kind) {
  switch (kind) {
    case UsfmKind::Paragraph:
      return R::Paragraph;
    case UsfmKind::Character:
      return R::Character;
    // A note without a row of its own is left out and counted as a footnote; only a row can make
    // it a cross reference.
    case UsfmKind::Note:
      return R::Footnote;
    case UsfmKind::Milestone:
      return R::Milestone;
  }
  // Reached only by a value that is none of the kinds above.
  return R::Unknown;
}

// Strips only digits at the end: "toc3" gives "toc", "12" gives an empty view. The result points
// into name and lives no longer than its bytes.
std::string_view withoutNumber(std::string_view name) {
  size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  return name.substr(0, end);
}

// The size test keeps the index from wrapping and asks for at least one character before the
// hyphen: "qt-s" passes, "-s" does not.
bool isMilestoneName(std::string_view name) {
  return name.size() > 2 && name[name.size() - 2] == '-' &&
         (name.back() == 's' || name.back() == 'e');
}

}  // namespace

UsfmRole usfmRole(std::string_view name) {
  // Must come before the "z" test: "zaln-s" is then a milestone, whose attributes the reader
  // leaves out, and not an unknown marker, whose text is kept.
  if (isMilestoneName(name)) return R::Milestone;
  // The empty test also guards name[0].
  if (name.empty() || name[0] == 'z') return R::Unknown;
  const std::string_view base = withoutNumber(name);
  if (const auto role = namedRole(name)) return *role;
  // Both table lookups precede the stylesheet's, so "toc1" becomes a heading through "toc"
  // whatever kind the stylesheet has for "toc1".
  if (const auto role = namedRole(base)) return *role;
  if (const auto kind = stylesheetKind(name)) return roleOfKind(*kind);
  if (const auto kind = stylesheetKind(base)) return roleOfKind(*kind);
  return R::Unknown;
}

}  // namespace kelvoran
