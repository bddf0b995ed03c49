#pragma once

#include <QString>
#include <QUrl>

// Where the CNPJ lookup sends the user: an installation setting, since the
// revenue service moves its page now and then.
inline const QString kChaveDaConsultaCNPJ = QStringLiteral("ConsultaCNPJ/Endereco");
inline const QString kEnderecoPadraoDaConsultaCNPJ =
    QStringLiteral("https://www.receita.fazenda.gov.br/PessoaJuridica/CNPJ/cnpjreva/Cnpjreva_Solicitacao2.asp");

// The setting (the default when the installation has none); an address that
// is not an http or https page comes back empty, so it is never opened.
QUrl EnderecoDaConsultaCNPJ();
// Only the digits of a CPF or CNPJ, for the revenue service's form.
QString DigitosDoCNPJ(const QString& cpfCnpj);
