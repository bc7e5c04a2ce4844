#pragma once

#include "services/ArquivosServico.h"
#include "services/RelatoriosServico.h"

// The company the report and file tests write for.
inline kx::services::EmpresaRelatorio empresaRelatorioTeste()
{
    kx::services::EmpresaRelatorio e;
    e.codEmp = 7;
    e.razaoSocial = QStringLiteral("PADARIA SÃO JOÃO LTDA");
    e.cpfCnpj = QStringLiteral("12.345.678/0001-90");
    e.inscricaoMunicipal = QStringLiteral("123456");
    e.endereco = QStringLiteral("RUA DAS FLORES ");
    e.numero = QStringLiteral("10");
    e.complemento = QStringLiteral("SALA 2");
    e.bairro = QStringLiteral("CENTRO");
    e.cidade = QStringLiteral("VITORIA");
    e.estado = QStringLiteral("ES");
    e.cep = QStringLiteral("29000-000");
    return e;
}

inline kx::services::EmpresaArquivo empresaArquivoTeste()
{
    kx::services::EmpresaArquivo e;
    e.codEmp = 7;
    e.razaoSocial = QStringLiteral("PADARIA SÃO JOÃO LTDA");
    e.cpfCnpj = QStringLiteral("12.345.678/0001-90");
    e.inscricaoMunicipal = QStringLiteral("1234-5");
    e.estado = QStringLiteral("ES");
    e.aliss = 2;
    return e;
}
