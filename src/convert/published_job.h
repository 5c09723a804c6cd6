// The job on a published text (USFM, OSIS): one source converted into the EXP file of its stem,
// as a layout #1 job is. Reading each kind is its reader's; making the EXP file the verse
// writer's; joining many sources is joined_job's.
#pragma once

#include "convert/published_text.h"

namespace kelvoran {

struct ProgramState;
class VerseWriter;

enum class PublishedKind { Usfm, Osis };

// The reader of a kind.
PublishedReader readerFor(PublishedKind kind);

// Converts fileName, a source of the kind, as Enter does in the grid.
void convertPublished(ProgramState& s, PublishedKind kind);

// The source is no text of its kind: every output of the job is dropped (sourceRefused), and the
// refusal line is shown before message 3.
void refusePublishedSource(ProgramState& s, std::string_view refusal);
// The end of a conversion once every source has been read: the writer's closing lines, the EXP
// file closed and the conversion ended (endConversion); the check question, the commit, the
// summary line and the job log follow when the step that runs the job offers the check pass.
void finishPublished(ProgramState& s, VerseWriter& writer);

}  // namespace kelvoran
