// Renders every sample of the catalogue from its recipe and a packaged recording.

#include "catalogue/PieceAssets.h"
#include "common/Table.h"
#include "common/Tool.h"
#include "sounds/Clip.h"

#include <QFileInfo>

#include <map>

namespace {

/// By the packaged path of the sample.
std::map<QString, TableRow> ReadRecipes(const QString& path) {
    std::map<QString, TableRow> recipes;
    for (const TableRow& row : TableRow::ReadAll(path)) {
        const int index = row.Choice<int>("sample", {{"A", 0}, {"B", 1}, {"C", 2}});
        // An index beyond the piece's samples gives an empty path, so a recipe for a third sample
        // of a piece with two is refused.
        const QString sample = PieceAssets::Of(row.Text("piece_id")).audioPath.value(index);
        if (sample.isEmpty())
            row.Fail("the catalogue has no such sample");
        // emplace leaves an existing entry alone and says so, which exposes duplicates.
        if (!recipes.emplace(sample, row).second)
            row.Fail("a second recipe for " + sample);
    }
    // The loop above catches recipes without a sample; this one catches samples without a recipe.
    for (const DtDrumSet& set : DrumSets::All()) {
        for (const DtDrum& drum : set.drums) {
            for (const QString& sample : PieceAssets::Of(drum.drumKitId).audioPath) {
                if (!recipes.contains(sample))
                    Tool::Fail(path + ": no recipe for " + sample);
            }
        }
    }
    return recipes;
}

QString FindRecording(const TableRow& recipe, const std::vector<TableRow>& sources, const QString& folder) {
    const QString source = recipe.Text("source");
    const QString path = folder + '/' + source;
    for (const TableRow& pack : sources) {
        // The first folder of the source names its pack: "pack/snare/hit.wav" belongs to "pack". A
        // recording from a pack that is not in the table is refused even if the file exists.
        if (pack.Text("folder") != source.section('/', 0, 0))
            continue;
        if (!QFileInfo::exists(path))
            Tool::Fail(path + " is missing: install the package " + pack.Text("debian_package"));
        return path;
    }
    // No path follows, so Fail must not return.
    recipe.Fail("the table of sources does not credit " + source);
}

// The order matters. Trimming first makes `max_seconds` count from the attack, the fade must fall
// on the end that the cut leaves, and the peak is set last because resampling and fading can
// change it.
void Render(const TableRow& recipe, const QString& recording, const QString& output) {
    Clip clip = Clip::Read(recording);
    clip.TrimStart();
    clip.Tune(recipe.Number("semitones"), recipe.Number("max_seconds"));
    clip.FadeOut();
    clip.Normalise(recipe.Number("peak_dbfs"));
    clip.Write(output);
}

void MakeSounds(const QStringList& arguments) {
    const QString output = arguments[0] + '/';
    const std::vector<TableRow> sources = TableRow::ReadAll(arguments[2]);

    std::vector<Tool::Job> jobs{
        [&output] { Clip::MetronomeClick().Write(output + PieceAssets::metronomePath); }};
    for (const auto& [sample, recipe] : ReadRecipes(arguments[1])) {
        // FindRecording runs here and not in the job, so a missing recording stops the tool before
        // anything is rendered. The job keeps its own copies of the recipe and paths.
        jobs.emplace_back(
            std::bind_front(Render, recipe, FindRecording(recipe, sources, arguments[3]), output + sample));
    }
    Tool::RunInParallel(jobs);
}

} // namespace

int main(int argc, char** argv) {
    // MakeSounds takes its arguments by position, so the order of these names must match its
    // indices.
    return Tool::Run(argc, argv, {"OUTPUT_FOLDER", "RECIPES", "SOURCES", "RECORDINGS_FOLDER"}, MakeSounds);
}
