#include "registers/EnderecoDaConsultaCNPJ.h"

#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Textos.h"

QUrl EnderecoDaConsultaCNPJ() {
  QString texto = kEnderecoPadraoDaConsultaCNPJ;
  if (TemInstalacao()) texto = Instalacao().Valor(kChaveDaConsultaCNPJ, kEnderecoPadraoDaConsultaCNPJ).trimmed();
  const QUrl endereco(texto, QUrl::StrictMode);
  if (!endereco.isValid() || endereco.host().isEmpty() ||
      (endereco.scheme() != QLatin1String("http") && endereco.scheme() != QLatin1String("https")))
    return QUrl();
  return endereco;
}

QString DigitosDoCNPJ(const QString& cpfCnpj) { return CharRem(QStringLiteral("./-"), cpfCnpj).trimmed(); }
