#pragma once

#include <QString>

class TTabela;

// "Muda Status" of the event register: the status typed in the input box
// goes to every event at once, with the moment of the change.
inline const QString kTituloStatusDosEventos = QStringLiteral("Status do Envio para eSocial");
inline const QString kPerguntaStatusDosEventos =
    QStringLiteral("Status de Envio para eSocial a lançar para todas os eventos de uma só vez: ");

// Whether `resposta` is a status the user may set for every event: exactly
// one of "0" to "4", without blanks.
bool StatusDeEventoValido(const QString& resposta);

// `status` is what the user typed in the screen's input box (titled
// kTituloStatusDosEventos, asking kPerguntaStatusDosEventos); anything but "0" to "4" is refused with "Erro: Status
// invalido!" and changes nothing. Otherwise every row of `eventos`, first to
// last, gets ESOCIALSTATUS and ESOCIALDATASTATUS (now) and is posted (the
// register writes each post at once); a refused post stops there, the rows
// before it keep the new status. The cursor goes back to the row it was on.
// True when every row was posted.
bool MudaStatusDosEventos(TTabela& eventos, const QString& status);
