/*
 * Turns the command line into ViewOptions and has one Viewer take the pictures. Parsing writes
 * straight into the options, then the size is settled and checked, and only then is the viewer
 * built, which takes the options over. Whatever is thrown from there on ends as one line on stderr
 * and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "viewer.h"

namespace {

// The parser keeps references to options and size, so both must live until it has parsed. An
// option that is not given leaves the default of ViewOptions as it is.
void DescribeOptions(CLI::App& parser, vorn::ViewOptions& options, std::string& size) {
    // Exactly one of the three must be given. Viewer::Subject relies on this when it takes the
    // scene for granted after finding no mesh and no template.
    CLI::App& subject = *parser.add_option_group("What to show")->require_option(1);
    subject.add_option("--scene", options.scene, "A scene, under its own light");
    subject.add_option("--template", options.objectTemplate, "A template, under neutral light");
    subject.add_option("--mesh", options.mesh, "A mesh, under neutral light");

    parser.add_option("--content", options.contentFolder, "The content folder");
    parser.add_option("--show", options.shown, "Objects to activate");
    parser.add_option("--hide", options.hidden, "Objects to deactivate");
    parser.add_option("--clip", options.clip, "Poses the figure as this clip has it");
    parser.add_option("--time", options.times, "The seconds of the clip; every shot is taken at each");
    parser.add_option("--figure", options.figure, "The object that the clip is for, if not the first one");
    parser.add_option("--shot", options.shots,
                      "x,y,z,pitch,yaw or x,y,z,targetX,targetY,targetZ or an object's name; without any, four views "
                      "from all round on one sheet");
    parser.add_option("--fov", options.fieldOfView, "The field of view in degrees");
    parser.add_option("--near", options.nearClip, "Cuts away what is nearer than this: a roof seen from above, say");
    parser.add_option("--out", options.output, "The PNG file; several are numbered");
    parser.add_option("--size", size, "WxH of each picture (1280x720; 640x480 on a sheet)");
    parser.add_option("--quality", options.quality, "0 or 1");
    parser.add_flag("--sheet", options.sheet, "Joins the pictures into one");
    parser.add_flag("--fog", options.fog, "Switches the fog on");
    parser.add_flag("--bright", options.bright, "Neutral light for a scene");
    parser.add_flag("--overlay", options.overlay, "Also draws the canvases that cover the screen");
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App parser{"Takes pictures of Vorn's content without playing it.", "vorn-view"};
    vorn::ViewOptions options;
    std::string size;
    DescribeOptions(parser, options, size);
    // Returns from main by itself on a bad command line or on --help.
    CLI11_PARSE(parser, count, arguments);
    try {
        // The default depends on other options, so it has to wait for the parse: one --shot
        // without --sheet gives 1280x720, no --shot at all gives 640x480.
        if (size.empty()) size = options.sheet || options.shots.empty() ? "640x480" : "1280x720";
        const std::optional<vorn::WindowSize> parsedSize = vorn::WindowSize::Parse(size);
        if (!parsedSize) throw std::runtime_error(fmt::format("--size: {}", vorn::WindowSize::kExpected));
        options.size = *parsedSize;
        vorn::Viewer{std::move(options)}.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
