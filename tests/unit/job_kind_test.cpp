// The kind of job a name's extension gives, and the list of conversions the command line names.
#include "convert/job_kind.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// The whole extension has to match: "GEN.TX", "GEN.TXTX" and "A.XSFM" give no kind. Without a
// point there is no extension, so "TXT" gives none, while ".TXT" with its empty stem does. In
// "GEN.TXT.DOC" only DOC counts.
TEST(JobKind, TheExtensionBehindTheLastPointInAnyCase) {
  struct Case {
    const char* name;
    std::optional<JobKind> kind;
  } cases[] = {
      {"GEN.TXT", JobKind::Txt},    {"gen.txt", JobKind::Txt},      {"a.b.Txt", JobKind::Txt},
      {"BIBLE.LIS", JobKind::List}, {"x.rtf", JobKind::Rtf},        {"GEN.EXP", JobKind::Exp},
      {".TXT", JobKind::Txt},       {"FOOTXT", std::nullopt},       {"XTXT", std::nullopt},
      {"TXT", std::nullopt},        {"GEN.TXT.DOC", std::nullopt},  {"GEN.TX", std::nullopt},
      {"GEN.TXTX", std::nullopt},   {"GEN.", std::nullopt},         {"GEN.SAV", std::nullopt},
      {"", std::nullopt},           {"01-GEN.usfm", JobKind::Usfm}, {"A.SFM", JobKind::Usfm},
      {"A.XSFM", std::nullopt},     {"AUSFM", std::nullopt},        {"web.osis", JobKind::Osis},
      {"WEB.XML", JobKind::Osis},   {"WEB.OSISX", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(jobKindOf(c.name), c.kind) << c.name;
}

// EXP is left out although jobKindOf knows it. Extensions sharing a kind, such as USFM and SFM,
// are each named.
TEST(JobKind, TheConversionsAreNamedInTheirOrder) {
  EXPECT_EQ(conversionExtensions(), "TXT, LIS, RTF, USFM, SFM, OSIS, XML");
}

}  // namespace
}  // namespace kelvoran
