/*
 * Runs one driver session from the command line. The options are parsed first, then the size is
 * checked, and only then is the driver built from them. Input lines go to it one by one until the
 * input ends, and a failure thrown on the way is logged and turns the exit code to 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    kv::Driver::Options options;
    std::string data, size = "1280x720";
    CLI::App arguments{"Plays Kelvaro from a script on standard input. The README lists the commands."};
    arguments.add_option("--seed", options.seed, "Seed of the run");
    arguments.add_option("--data", data, "The device's data folder; a fresh device without it");
    arguments.add_option("--size", size, "Screen size, WxH");
    arguments.add_option("--locale", options.locale, "The device's locale, such as de_DE");
    CLI11_PARSE(arguments, argc, argv);

    try {
        options.data = data;
        const bool parsed = std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) == 2;
        // "1280" yields one number and "0x720" a zero width, so both stop here, before a driver
        // exists.
        if (!parsed || options.size.x < 1 || options.size.y < 1) throw kv::DriveFailure("--size takes WxH");
        kv::Driver driver(options);
        // Flushed after each command, so a program that waits for the answer before sending its
        // next line is not left hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line) << std::flush;
        driver.Quit();
        return 0;
    } catch (const std::exception& failure) {
        kv::Log::Error("{}", failure.what());
        return 1;
    }
}
