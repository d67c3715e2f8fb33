// Runs before main: the program sees the environment of the Node process (LANG,
// LANGUAGE, LC_*) instead of the made-up one the module would otherwise give it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'object' && process.env) {
    for (var name in process.env) ENV[name] = process.env[name];
  }
});
