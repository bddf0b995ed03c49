#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "foundation/Fontes.h"

// The faces the printouts are laid out with (and the fixed-pitch face of the
// screens that align columns with spaces) come from the files of their Debian
// packages, never from the machine's font substitution: what an office
// installs beside the program (Ghostscript's URW faces with ImageMagick, a
// user's own copies) must not move a column of a guide or a receipt.
struct TFaceDoPrograma {
  QString Familia;
  bool Negrito = false;
  bool Italico = false;
  QString Arquivo;  // in the package's folder
  QString Pacote;
};

// Where the Debian packages put the faces.
inline const QString kPastaDasFacesDoDebian = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// The four faces of the condensed report family and of the fixed-pitch one.
const std::vector<TFaceDoPrograma>& FacesDoPrograma();
// Each family once, in the table's order.
std::vector<TFaceDoPrograma> FamiliasDoPrograma();

// Before the application object (Qt reads the font configuration once): finds
// the faces' files in `pasta`, once, and leaves them the only faces of their
// families in this process; the machine's configuration (FONTCONFIG_FILE
// included) holds as it is for every other family.
void ReservaAsFamiliasDoPrograma(const QString& pasta = kPastaDasFacesDoDebian);
// After the application object: the files found go into the application's
// font database.
void CarregaAsFacesDoPrograma();

// Every face of `familia` came from its file.
bool FamiliaCarregada(const QString& familia);
// The face of `familia` in that style, asked by its family alone: no list of
// stand-ins. Size and hinting are the caller's.
QFont FaceDoPrograma(const QString& familia, bool negrito, bool italico);
