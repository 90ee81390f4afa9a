#pragma once
// ServicesSetup: the run's service settings from the deployment file, the
// environment and the command line, and the analytics store that lives
// for the whole run.
struct Options;

/// Fills ServiceSettings::Current() and starts the analytics store.
void ConfigureServices(const Options& options);
/// Flushes and closes the analytics store at the end of the run.
void ShutDownServices();
