#!/usr/bin/env node
// The command npm installs: runs the runner's module, which lies in lib/ beside the
// standard sets. The module takes its own path from process.argv[1] as argv[0] and
// looks for the standard sets beside it; npm starts this file through a link in its
// bin folder, so argv[1] would name that link's folder instead.
'use strict';
const path = require('path');

// __dirname is this file's real folder: Node resolves the link to the main script.
process.argv[1] = path.join(__dirname, '..', 'lib', 'tobrin-run.js');
require(process.argv[1]);
