// This layer has no sources yet.
