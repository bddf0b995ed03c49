#pragma once

// A program driven by a script or a test says when it waits for its user
// (BRISCA_AVISA_PRONTO=1 in its environment): the line "pronto" on stdout,
// once. Whoever drives it waits for that line instead of guessing a time.
void AvisaQueEstaPronto();
