#pragma once

// The employer's inscription as an event carries it, decided by the event's
// own tpInsc: the installation's kind of employer says only whether a CNPJ
// goes whole (the federal public bodies, which the layout identifies by the
// full CNPJ) or by its root. A company of a CPF and one of a CNPJ may share
// one installation.
#include <QString>

#include "esocial/framework/ConfiguracoeseSocial.h"
#include "esocial/framework/esConversaoeSocial.h"

// The digits of ideEmpregador/nrInsc: a CNPJ's 8-digit root (14 digits for a
// federal public body), a CPF's 11 digits, any other kind as it is.
QString NrInscDoEmpregador(tpTpInsc tpInsc, const QString& inscricao, TEmpregador tipo);

// The kind an inscription given without one is: 11 digits a CPF, else a CNPJ.
tpTpInsc TpInscPelosDigitos(const QString& inscricao);

// The 15 characters of an event Id after "ID": the kind, then the inscription
// of ideEmpregador padded with zeros on the right to 14 digits.
QString InscricaoDoId(tpTpInsc tpInsc, const QString& inscricao, TEmpregador tipo);
