/*
 * Sets up the command line of the playtest program, whose verbs are added by functions declared
 * elsewhere, and turns an escaping exception into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/Verbs.h"

namespace ninefold {

void AddSeedsOption(CLI::App& verb, Seeds& seeds) {
    // The option keeps this callback and runs it during parsing, so `seeds` must outlive the
    // parse. A ValidationError is reported by CLI11 as a usage error.
    const auto parse = [&seeds](const std::string& text) {
        const std::optional<Seeds> parsed = Seeds::Parse(text);
        if (!parsed) throw CLI::ValidationError("--seeds", "expected A..B, with 0 <= A <= B");
        seeds = *parsed;
    };
    verb.add_option_function<std::string>("--seeds", parse, "The seeds to play, both ends included")
        ->type_name("A..B")
        ->required();
}

}  // namespace ninefold

int main(int argc, char** argv) try {
    CLI::App app("Plays Ninefold without a player");
    app.require_subcommand(1);
    ninefold::AddRunsVerb(app);
    ninefold::AddMonkeyVerb(app);
    ninefold::AddScreensVerb(app);
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
