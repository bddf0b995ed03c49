#include "app/Inicializacao.h"

#include <QFileInfo>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

bool IniciaBancoPrincipal(const QStringList& parametros, const QString& pastaAtual) {
  InicializaPrograma();
  CriaDMPrincipal();
  DMPrincipal().DefineLinhaDeComando(parametros, pastaAtual);
  try {
    BDPrincipal().DefineCaminhos();
    DefineInstalacao(BDPrincipal().PastaBase);
    // Through a server the file is not ours to create.
    if (BDPrincipal().PrefixoServidor.isEmpty() && !QFileInfo::exists(BDPrincipal().ArquivoPrincipal)) {
      CursorDeEspera ampulheta;
      CriaBasePrincipal(BDPrincipal().PastaBase);
    }
    DMPrincipal().ConectaBancoPrincipal();
  } catch (const std::exception& erro) {
    Mensagem(QString::fromStdString(erro.what()));
    DestroiDMPrincipal();
    return false;
  }
  InicializaGlobais();
  return true;
}
