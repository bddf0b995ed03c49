#pragma once

#include <QString>
#include <QStringList>

#include "database/VisaoDoCadastro.h"
#include "registers/StatusESocial.h"

// What the event register shows: the list on the left and the card of the
// current event, whose rows come in groups (the top rows, "eSocial",
// "Incidências", "Cálculo" and the hidden "Status").
TVisaoDoCadastro VisaoDaListaDeEventos();
TVisaoDoCadastro VisaoDoCartaoDeEventos();

struct TGrupoDoCartao {
  QString Titulo;
  QString PrimeiroCampo;  // the group opens before this row
};
QList<TGrupoDoCartao> GruposDoCartaoDeEventos();
